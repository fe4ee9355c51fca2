#pragma once
// A FIFO for tests that must not block on it. If the code under test opens
// the FIFO and waits for the other end, the guard opens that end after a
// while, so that the test fails instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::testing {

class FifoGuard {
 public:
  explicit FifoGuard(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(3))
      : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0666) == 0;
    if (!made_) return;
    watcher_ = std::thread([this, patience] {
      std::unique_lock<std::mutex> lock(mutex_);
      if (cv_.wait_for(lock, patience, [this] { return done_; })) return;
      // Read-write never blocks on Linux and lets a waiting opener on either side go on.
      const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
      if (fd < 0) return;
      released_ = true;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      ::close(fd);
    });
  }
  ~FifoGuard() { Stop(); }
  FifoGuard(const FifoGuard&) = delete;
  FifoGuard& operator=(const FifoGuard&) = delete;

  bool Made() const { return made_; }
  // True when something blocked on the FIFO and had to be let go.
  bool Released() {
    Stop();
    return released_;
  }

 private:
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_all();
    if (watcher_.joinable()) watcher_.join();
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> released_{false};
  bool done_ = false;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::thread watcher_;
};

}  // namespace velmora::testing
