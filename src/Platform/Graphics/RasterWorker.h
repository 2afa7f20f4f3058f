#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "Platform/Graphics/ArtCache.h"

namespace engine::detail {

/// Rasterises pictures through the art cache on a thread of its own, one after another, so that a frame need not
/// wait for art that it can do without for a while. Jobs are held until `Start`, so that they can wait until the
/// frame that asked for them is drawn and spare its rasteriser the competition. The thread starts with the first job,
/// and each job done wakes the main loop for the frame that takes it.
class RasterWorker {
public:
    struct Job {
        std::shared_ptr<Picture> picture;
        PixelSize size{0};
        /// Nothing when the picture turned out to be broken.
        std::optional<Raster> raster;
    };

    explicit RasterWorker(ArtCache& cache) : _cache(cache) {}
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;
    /// Gives up the jobs that have not begun, and waits for the one that has.
    ~RasterWorker();

    void Submit(std::shared_ptr<Picture> picture, PixelSize size);
    /// Begins on the jobs submitted so far.
    void Start();
    /// The jobs done since the last call, in the order of their submission.
    std::vector<Job> TakeFinished();
    /// Starts, and returns once every job submitted so far is done.
    void Await();

private:
    void Run(const std::stop_token& stop);

    ArtCache& _cache;
    std::mutex _mutex;
    std::condition_variable_any _submitted;
    std::condition_variable _done;
    std::vector<Job> _held;
    std::deque<Job> _queued;
    std::vector<Job> _finished;
    bool _working = false;
    /// Last, so that it stops before the rest goes.
    std::jthread _thread;
};

} // namespace engine::detail
