/* The tab windows' state, found by window handle (which the window
   manager never gives out twice), so that nothing the caller writes into
   a window can lead the control to memory of its own. */
#include "tab/control.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

std::mutex state_lock;
/* Never destroyed: another thread may still end, or call in, while the
   process exits and runs the destructors. */
std::map<HWND, std::unique_ptr<tab::Control>> &controls = *new std::map<HWND, std::unique_ptr<tab::Control>>;

} // namespace

tab::Control *tab::attach(HWND hwnd)
{
    std::lock_guard g(state_lock);
    try {
        auto &c = controls[hwnd];
        if (!c)
            c = std::make_unique<Control>();
        return c.get();
    } catch (...) {
        return nullptr;
    }
}

tab::Control *tab::find(HWND hwnd)
{
    std::lock_guard g(state_lock);
    auto i = controls.find(hwnd);
    return i == controls.end() ? nullptr : i->second.get();
}

void tab::detach(HWND hwnd)
{
    std::lock_guard g(state_lock);
    controls.erase(hwnd);
}
