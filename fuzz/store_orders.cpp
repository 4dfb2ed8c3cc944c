// libFuzzer target for the desktop store's orders file: whatever orders.json holds, the store starts, serves only
// well-formed orders its own key signed, and a second start reads the same orders (or none when the file was set
// aside).
#include "FuzzTargets.h"
#include "sdk/LocalStore.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path FuzzFolder() {
    static const std::filesystem::path folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pellorin-fuzz-orders-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

void Check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

} // namespace

int fuzz::StoreOrders(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = FuzzFolder();
    // Only the orders file of this input: nothing set aside by an earlier one.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
    std::ofstream(folder / sdk::LocalStore::kOrdersFile, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sdk::LocalStore::Options options;
    options.folder = folder;
    std::size_t owned = 0;
    bool setAside = false;
    {
        sdk::LocalStore store(options);
        const std::vector<sdk::StoreOrder> orders = store.OwnedPurchases();
        Check(orders.size() <= sdk::LocalStore::kMaxOrders);
        for (const sdk::StoreOrder& order : orders) {
            Check(!order.transactionId.empty() && !order.cart.empty());
        }
        owned = orders.size();
        setAside = !store.SetAsideOrdersFile().empty();
    }
    sdk::LocalStore again(options);
    Check(setAside ? again.OwnedPurchases().empty() : again.OwnedPurchases().size() == owned);
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::StoreOrders)
