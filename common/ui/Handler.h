#pragma once

#include <functional>
#include <vector>

class QObject;

namespace ui {

using Handler = std::function<void()>;
using Condition = std::function<bool()>;

/// Runs a screen's own code as one `Errand`. What escapes it is recorded and shown, and the answer is false; the
/// program stays up. Actions and hooks already run this way: use it in what you connect to a Qt signal or a timer
/// yourself.
bool guarded(const Handler& handler);

/// Whether a screen's code is running, perhaps waiting for a dialog.
bool isHandling();

/// Deletes an object whose own code may still be running, as soon as no screen's code is.
void retire(QObject* object);

/// The handlers of one event. They run guarded, in the order added, and never inside themselves.
class Hook {
public:
    void add(Handler handler) { handlers.push_back(std::move(handler)); }
    bool isEmpty() const { return handlers.empty(); }
    void run();

private:
    std::vector<Handler> handlers;
    bool running = false;
};

} // namespace ui
