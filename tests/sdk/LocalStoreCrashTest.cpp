#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalStore.h"
#include "sdk/ReceiptVerifier.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using sdk::LocalStore;
using sdk::StoreOrder;

constexpr int kGemsPerOrder = 100;

// The game's side of a purchase, as small as it gets: an order is checked, granted and saved (its transaction
// among the granted ones), and only then confirmed; an order already granted is only confirmed.
class Player {
public:
    explicit Player(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::string text;
        if (eng::DataFolder::ReadFile(SaveFile(), 1 << 20, text)) {
            const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            if (doc.is_object()) {
                gems = doc.value("gems", 0);
                granted = doc.value("granted", std::vector<std::string>());
            }
        }
        LocalStore::Options options;
        options.folder = folder_ / "LocalStore";
        options.headlessAnswer = LocalStore::Answer::Pay;
        store_ = std::make_unique<LocalStore>(options);
        sdk::StoreEvents events;
        events.onPurchasePending = [this](const StoreOrder& order) { Grant(order); };
        store_->SetEvents(events);
        store_->Connect({});
        store_->FetchProducts({{"gems", sdk::ProductKind::Consumable, 0.99, "USD"}});
    }

    // What the store never heard back about comes now.
    void Start() { store_->FetchPurchases(); }
    void Buy() { store_->Purchase("gems"); }
    LocalStore& Store() { return *store_; }

    // Told of every order the moment the game hears of it (it is on the store's disk by then).
    std::function<void(const std::string&)> onHeard;
    int gems = 0;
    std::vector<std::string> granted;

private:
    std::filesystem::path SaveFile() const { return folder_ / "save.json"; }
    void Grant(const StoreOrder& order) {
        if (onHeard) {
            onHeard(order.transactionId);
        }
        if (std::find(granted.begin(), granted.end(), order.transactionId) == granted.end()) {
            if (!sdk::ReceiptVerifier(store_->ReceiptPublicKey()).Verify(order, "gems").ok) {
                return;
            }
            gems += kGemsPerOrder;
            granted.push_back(order.transactionId);
            const nlohmann::json doc = {{"gems", gems}, {"granted", granted}};
            if (!eng::DataFolder::WriteFileAtomic(SaveFile(), doc.dump())) {
                return;
            }
        }
        store_->ConfirmPurchase(order.transactionId);
    }

    std::filesystem::path folder_;
    std::unique_ptr<LocalStore> store_;
};

// The player starts the game and buys gems again and again until it is killed.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& folder, int heardFd) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    Player player(folder);
    player.onHeard = [heardFd](const std::string& transactionId) {
        const std::string line = transactionId + "\n";
        // The line is far shorter than a pipe's atomic write.
        (void)!::write(heardFd, line.data(), line.size());
    };
    player.Start();
    (void)!::write(heardFd, "ready\n", 6);
    for (;;) {
        player.Buy();
    }
}

// A folder of its own in memory when the machine has one: a kill loses nothing the page cache holds, so the
// disk's flushes would only slow the trials down.
class TrialFolder {
public:
    TrialFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "pellorin-kill-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TrialFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TrialFolder(const TrialFolder&) = delete;
    TrialFolder& operator=(const TrialFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string ReadToEnd(int fd) {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

TEST(LocalStoreCrashTest, EveryPaidOrderIsGrantedExactlyOnceWhereverThePurchaseIsKilled) {
    TrialFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    constexpr int kTrials = 300;
    std::set<std::string> heard;
    std::mt19937 random(20261231);
    // The kills fall anywhere in the first few purchases after the start, whatever this disk's speed.
    const auto purchaseMicros = [] {
        TrialFolder scratch;
        Player player(scratch.Path());
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) {
            player.Buy();
        }
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        return std::max<long long>(1, took.count() / 5);
    }();
    std::uniform_int_distribution<long long> killAfterMicros(0, 2 * purchaseMicros);
    int trials = 0;
    eng::test::RunBounded("kill -9 during purchases", 50, [&] {
        for (; trials < kTrials; ++trials) {
            int fds[2];
            ASSERT_EQ(::pipe(fds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(fds[0]);
                BuyUntilKilled(folder.Path(), fds[1]);
            }
            ::close(fds[1]);
            // From the moment the player is in the game.
            std::string told;
            char c = 0;
            while (told.find("ready\n") == std::string::npos && ::read(fds[0], &c, 1) == 1) {
                told += c;
            }
            ::usleep(static_cast<useconds_t>(killAfterMicros(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            std::istringstream lines(told + ReadToEnd(fds[0]));
            ::close(fds[0]);
            for (std::string line; std::getline(lines, line);) {
                // A line cut by the kill is no order the game heard of.
                if (line.rfind("LS.", 0) == 0 && line.size() == 27) {
                    heard.insert(line);
                }
            }
        }
    });
    ASSERT_EQ(trials, kTrials);

    // The last start finds every order the store kept and grants what was not granted.
    Player player(folder.Path());
    player.Start();
    const std::set<std::string> granted(player.granted.begin(), player.granted.end());
    EXPECT_EQ(granted.size(), player.granted.size()) << "an order was granted twice";
    EXPECT_EQ(player.gems, kGemsPerOrder * static_cast<int>(player.granted.size()));
    for (const std::string& transactionId : heard) {
        EXPECT_EQ(granted.count(transactionId), 1u) << transactionId << " was paid and never granted";
    }
    for (const StoreOrder& order : player.Store().OwnedPurchases()) {
        EXPECT_FALSE(order.pending) << order.transactionId << " is still waiting";
    }
    // The kills fell in enough purchases to mean something.
    EXPECT_GT(heard.size(), static_cast<std::size_t>(kTrials / 2));
    std::cout << "[kill -9] " << trials << " trials, " << heard.size() << " paid orders heard, "
              << player.granted.size() << " granted, a purchase takes " << purchaseMicros << " us\n";
}

} // namespace
