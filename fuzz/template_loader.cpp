// libFuzzer target for the template and scene loader: any document (however deep, large or odd) is refused
// or built without crashing, every fault becomes an issue of bounded size, and what was built goes away whole.
#include "FuzzTargets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/JsonReader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// No issue may carry the document along: it becomes one log line.
constexpr std::size_t kMaxIssueText = 2000;

} // namespace

int fuzz::TemplateLoader(const std::uint8_t* data, std::size_t size) {
    // An engine per input (it registers the engine's component types): nothing one document builds can reach the next.
    eng::Engine engine;
    nlohmann::json document;
    std::string error;
    if (!eng::JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", document,
                                error)) {
        if (error.size() > kMaxIssueText) {
            __builtin_trap();
        }
        return 0;
    }
    std::vector<eng::AssetIssue> issues;
    eng::TemplateLoader loader(eng::ComponentRegistry::Instance(), nullptr, &issues);
    const auto roots = loader.Build(document, "fuzz.json", nullptr, "Fuzz");
    for (const eng::AssetIssue& issue : issues) {
        if (issue.ToString().size() > kMaxIssueText) {
            __builtin_trap();
        }
    }
    eng::TemplateLoader::Activate(roots);
    engine.Step(1.0 / 60.0);
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::TemplateLoader)
