/*
 * Texts and origins sit in two parallel arrays that shift together, so one index describes one
 * message in both. The caller brackets the typing of slot 1 with startTyping() and endTyping(),
 * and a successful end moves the queue up. The bar width is a stored value that remove() and
 * clear() refresh themselves; after other changes it waits for updateBar().
 */
#include "core/ChatQueue.h"

#include <algorithm>

namespace th {

void ChatQueue::put(int slot, const QString& message, const QString& origin) {
    // An empty message would leave a hole that looks like a free slot; two such holes in front
    // of a waiting message would stop the send step for good.
    if (message.isEmpty()) {
        return;
    }
    // True when the slot is free; a filled slot keeps its message and neither signal goes out.
    const bool taken = slots_[slot - 1].isEmpty();
    if (taken) {
        slots_[slot - 1] = message;
        origins_[slot - 1] = origin;
    }
    if (slot < slotCount) {
        p_ = slot + 1;
    }
    if (taken) {
        emit queued();
        emit changed();
    }
}

void ChatQueue::enqueue(const QString& message, const QString& origin) {
    put(p_, message, origin);
}

void ChatQueue::enqueueDelayed(const QString& message, const QString& origin) {
    // On an empty queue p_ is 1, so the message lands in slot 2 and p_ becomes 3.
    put(std::max(p_, 2), message, origin);
}

void ChatQueue::shift() {
    std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
    std::move(origins_.begin() + 1, origins_.end(), origins_.begin());
    slots_.back().clear();
    origins_.back().clear();
    if (p_ > 1) {
        --p_;
    }
    emit changed();
}

void ChatQueue::removeAt(int index) {
    std::move(slots_.begin() + index + 1, slots_.end(), slots_.begin() + index);
    std::move(origins_.begin() + index + 1, origins_.end(), origins_.begin() + index);
    slots_.back().clear();
    origins_.back().clear();
    // p_ follows only when the emptied slot lay before it: with p_ at 5, removing index 2 gives 4.
    if (p_ > index + 1) {
        --p_;
    }
    emit changed();
}

bool ChatQueue::withdraw(const QString& message) {
    const auto at = std::find(slots_.begin() + (typing_ ? 1 : 0), slots_.end(), message);
    // An empty text would match the first free slot.
    if (message.isEmpty() || at == slots_.end()) {
        return false;
    }
    removeAt(int(at - slots_.begin()));
    return true;
}

bool ChatQueue::remove(int n) {
    if (n < 1 || n > slotCount || slot(n).isEmpty() || (n == 1 && typing_)) {
        return false;
    }
    removeAt(n - 1);
    updateBar();
    return true;
}

void ChatQueue::clear() {
    for (auto& s : slots_) {
        s.clear();
    }
    for (auto& o : origins_) {
        o.clear();
    }
    p_ = 1;
    typing_ = false;
    pause_ = 0;
    barWidth_ = 0;
    emit changed();
}

void ChatQueue::startTyping() {
    typing_ = true;
    emit changed();
}

void ChatQueue::endTyping(bool typed) {
    // After a clear() during typing, a late endTyping() must not shift out a newer message.
    if (!typing_) {
        return;
    }
    typing_ = false;
    if (typed) {
        shift();
    } else {
        emit changed();
    }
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
