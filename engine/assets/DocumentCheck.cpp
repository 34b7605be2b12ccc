#include "DocumentCheck.h"

#include <algorithm>

#include "DocumentBuilder.h"
#include "DocumentParser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

std::vector<std::string> DocumentCheck::Check(const std::string& path) {
    std::vector<std::string> errors;
    // What the loaders log while the document is read is part of the answer, not of the log.
    std::vector<std::string> logged;
    Log::Sink previous = Log::SetSink([&logged](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) logged.push_back(line);
    });
    auto document = DocumentParser::Load(path, errors);
    if (document) {
        Scene scratch;
        scratch.name = "document check";
        DeferredActivation nothingWakes;
        DocumentBuilder builder;
        builder.Build(*document, &scratch, nullptr);
        builder.ReadFields();
        errors.insert(errors.end(), builder.Errors().begin(), builder.Errors().end());
        builder.DestroyBuilt();
    } else if (errors.empty()) {
        errors.push_back(path + ".json: the document is missing");
    }
    Log::SetSink(previous);
    for (auto& line : logged)
        if (std::find(errors.begin(), errors.end(), line) == errors.end()) errors.push_back(line);
    return errors;
}

}  // namespace engine
