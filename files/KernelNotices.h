/*
 * Drains an inotify queue into a callback; the descriptor must be non-blocking, since only a read
 * that fails or returns nothing ends the loop.
 */
#pragma once

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

// Calls each with every notice queued on the inotify descriptor, without waiting.
template <typename Each>
void takeKernelNotices(int descriptor, Each each)
{
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(descriptor, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            return;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // len counts the name's NUL padding too, so this lands on the next event.
            at += ssize_t(sizeof(inotify_event) + event->len);
            each(*event);
        }
    }
}
