// Keeps a support library buildable before it has sources of its own.
