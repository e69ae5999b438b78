#include "core/ChatQueue.h"

#include <algorithm>

namespace th {

void ChatQueue::put(int slot, const QString& message) {
    // An empty message would leave a hole that looks like a free slot; two such holes in front
    // of a waiting message would stop the send step for good.
    if (message.isEmpty()) {
        return;
    }
    if (slots_[slot - 1].isEmpty()) {
        slots_[slot - 1] = message;
    }
    if (slot < slotCount) {
        p_ = slot + 1;
    }
}

void ChatQueue::enqueue(const QString& message) {
    put(p_, message);
}

void ChatQueue::enqueueDelayed(const QString& message) {
    put(std::max(p_, 2), message);
}

void ChatQueue::shift() {
    std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
    slots_.back().clear();
    if (p_ > 1) {
        --p_;
    }
}

bool ChatQueue::withdraw(const QString& message) {
    const auto at = std::find(slots_.begin(), slots_.end(), message);
    if (message.isEmpty() || at == slots_.end()) {
        return false;
    }
    std::move(at + 1, slots_.end(), at);
    slots_.back().clear();
    if (p_ > int(at - slots_.begin()) + 1) {
        --p_;
    }
    return true;
}

void ChatQueue::clear() {
    for (auto& s : slots_) {
        s.clear();
    }
    p_ = 1;
    pause_ = 0;
    barWidth_ = 0;
}

void ChatQueue::blinkPause() {
    if (paused()) {
        pause_ = pause_ == 1 ? 2 : 1;
    }
}

void ChatQueue::updateBar() {
    barWidth_ = 5 * (slot(p_).isEmpty() ? p_ - 1 : p_);
}

} // namespace th
