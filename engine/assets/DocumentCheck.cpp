/*
 * Tries out a document and returns the error lines this produces. The three Check overloads differ
 * only in where they start: from a file, from JSON or from a finished model. Each runs inside
 * CatchingLoaderLines, which replaces the log sink for the duration, and each ends in the same
 * build, field reading and destruction.
 */
#include "DocumentCheck.h"

#include <algorithm>

#include "DocumentBuilder.h"
#include "DocumentParser.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// The error lines of `check(errors)`: those it adds, then what the loaders log meanwhile (part of the
// answer, not of the log), each once.
template <class Check>
std::vector<std::string> CatchingLoaderLines(Check check) {
    std::vector<std::string> errors;
    std::vector<std::string> logged;
    Log::Sink previous = Log::SetSink([&logged](LogLevel level, const std::string& line) {
        if (level >= LogLevel::Warning) logged.push_back(line);
    });
    check(errors);
    // The temporary sink refers to the local `logged`, so it has to be gone before this function
    // returns.
    Log::SetSink(previous);
    for (auto& line : logged)
        if (std::find(errors.begin(), errors.end(), line) == errors.end()) errors.push_back(line);
    return errors;
}

void BuildInScratchAndDestroy(const DocumentModel& document, std::vector<std::string>& errors) {
    {
        Scene scratch;
        scratch.name = "document check";
        // Declared after the scene and held past DestroyBuilt, so the objects are gone before
        // activation could resume.
        DeferredActivation nothingWakes;
        DocumentBuilder builder;
        builder.Build(document, &scratch, nullptr);
        // The result is not needed: Errors() holds the lines of both passes.
        builder.ReadFields();
        errors.insert(errors.end(), builder.Errors().begin(), builder.Errors().end());
        builder.DestroyBuilt();
    }
    // The scratch objects' memory goes back now, not after the first frame.
    FrameLoop::ForgetGoneComponents();
}

}  // namespace

std::vector<std::string> DocumentCheck::Check(const std::string& path) {
    return CatchingLoaderLines([&path](std::vector<std::string>& errors) {
        // Load adds no line for an absent file, so no document and an empty list together mean
        // that it is missing.
        if (auto document = DocumentParser::Load(path, errors))
            BuildInScratchAndDestroy(*document, errors);
        else if (errors.empty())
            errors.push_back(path + ".json: the document is missing");
    });
}

std::vector<std::string> DocumentCheck::Check(const std::string& documentName, nlohmann::json root) {
    return CatchingLoaderLines([&](std::vector<std::string>& errors) {
        if (auto document = DocumentParser::FromJson(documentName, std::move(root), errors))
            BuildInScratchAndDestroy(*document, errors);
    });
}

std::vector<std::string> DocumentCheck::Check(const DocumentModel& document) {
    return CatchingLoaderLines([&document](std::vector<std::string>& errors) { BuildInScratchAndDestroy(document, errors); });
}

}  // namespace engine
