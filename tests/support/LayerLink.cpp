// Linked with one of the game's libraries whole: the link is the check, so the program does nothing.
int main() {
    return 0;
}
