// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a thread that reads files for a window.
#pragma once

#include <QThread>

#include <atomic>

// Asks the thread to stop through cancel, waits for it and deletes it;
// nothing when there is none.
inline void StopReadingThread(QThread *&thread, std::atomic<bool> &cancel) {
  if (!thread)
    return;
  cancel = true;
  thread->wait();
  delete thread;
  thread = nullptr;
}
