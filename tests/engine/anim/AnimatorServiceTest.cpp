#include "engine/anim/AnimatorService.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace eng {
namespace {

// A component that writes its name when the service advances it, and may act on the others while it runs.
struct Ticker : Behaviour, AnimatorService::Client {
    std::string* log = nullptr;
    char name = '?';
    std::vector<std::string> onAdvance; // ops to run the next time it is advanced
    std::function<void(const std::string&)> run;

    void AdvanceFrame(float, float) override {
        *log += name;
        std::vector<std::string> ops;
        ops.swap(onAdvance);
        for (const std::string& op : ops) {
            run(op);
        }
    }
    void OnDisable() override {
        Engine* e = Engine::Current();
        if (auto* service = e != nullptr ? e->FindService<AnimatorService>() : nullptr) {
            service->Remove(this);
        }
    }
};

// Runs a script of ops separated by spaces: "+A" registers A, "-A" unregisters it, "!A" destroys its
// object, "A>op" makes A run op the next time it is advanced, "|" steps one frame and "#" writes the count.
class AnimatorServiceTest : public ::testing::Test {
protected:
    Engine engine;
    AnimatorService& service = engine.Service<AnimatorService>();
    std::map<char, Ticker*> tickers;
    std::string log;

    Ticker* Get(char name) {
        Ticker*& t = tickers[name];
        if (t == nullptr) {
            t = GameObject::Create(std::string(1, name))->AddComponent<Ticker>();
            t->log = &log;
            t->name = name;
            t->run = [this](const std::string& op) { Run(op); };
        }
        return t;
    }

    void Run(const std::string& op) {
        if (op == "|") {
            log += '|';
            engine.Step(1.0 / 60.0);
        } else if (op == "#") {
            log += std::to_string(service.Count());
        } else if (op.size() > 2 && op[1] == '>') {
            Get(op[0])->onAdvance.push_back(op.substr(2));
        } else if (op[0] == '+') {
            service.Add(Get(op[1]), Get(op[1]));
        } else if (op[0] == '-') {
            service.Remove(Get(op[1]));
        } else if (op[0] == '!') {
            Object::DestroyImmediate(Get(op[1])->gameObject());
            tickers.erase(op[1]);
        }
    }

    std::string Script(const std::string& script) {
        std::istringstream in(script);
        for (std::string op; in >> op;) {
            Run(op);
        }
        return log;
    }
};

TEST_F(AnimatorServiceTest, AdvancesClientsInJoinOrderThroughRemovalsAndRejoins) {
    struct Case {
        const char* script;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"+A +B +C +D | -B | # -A -D | #", "|ABCD|ACD3|C1"},
        // Joining twice is once; leaving twice or without joining is harmless.
        {"+A +A +B -C | -A -A | #", "|AB|B1"},
        // A client that leaves and comes back goes to the back.
        {"+A +B +C -A +A | -B +B |", "|BCA|CAB"},
        // Removing most of a long list keeps the survivors in order, and each can still leave.
        {"+A +B +C +D +E +F +G +H -A -C -D -F -H | -E | -B -G | +A | #", "|BEG|BG||A1"},
        // Leaving while the pass runs: a later client is skipped this frame, an earlier one next frame.
        {"+A +B +C +D B>-C B>-A | # |", "|ABD2|BD"},
        // A client may take itself out, or be destroyed by another, mid-pass.
        {"+A +B +C A>-A B>!C | # |", "|AB1|B"},
        // Joining mid-pass waits for the next frame; leaving and rejoining mid-pass moves to the back.
        {"+A +B +C A>+D B>-A B>+A | |", "|ABC|BCDA"},
    };
    for (const Case& c : cases) {
        for (auto& [name, t] : tickers) {
            Object::DestroyImmediate(t->gameObject());
        }
        tickers.clear();
        log.clear();
        EXPECT_EQ(Script(c.script), c.log) << c.script;
    }
}

} // namespace
} // namespace eng
