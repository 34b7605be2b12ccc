/*
 * Keeps one static list of draw calls; Pending returns it by reference, so Submit and Clear change
 * what its holder sees.
 */
#include "UIBatch.h"

namespace engine {
namespace {
std::vector<UIDrawCall>& Calls() {
    static std::vector<UIDrawCall> calls;
    return calls;
}
}  // namespace

void UIBatch::Submit(UIDrawCall call) { Calls().push_back(std::move(call)); }
const std::vector<UIDrawCall>& UIBatch::Pending() { return Calls(); }
void UIBatch::Clear() { Calls().clear(); }

}  // namespace engine
