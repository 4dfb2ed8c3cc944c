#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
struct SDL_Thread;

namespace eng {

// Decodes image files into SDL surfaces on worker threads, so a large atlas is read while the game runs
// instead of in the frame that first draws it. Surfaces are plain memory (any thread); making textures
// of them stays with the renderer's thread.
class ImageDecoder {
public:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    // Grey decoders hand over their pictures desaturated (alpha kept), for greyed-out draws.
    explicit ImageDecoder(int threads, bool grey = false);
    // Grey in place, keeping alpha; the surface is ARGB8888.
    static void Desaturate(SDL_Surface* surface);
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    // Queues the file once; a path already asked for is left alone.
    void Request(const std::string& path);
    bool IsRequested(const std::string& path) const;
    // Decoded and not taken yet.
    bool IsReady(const std::string& path) const;
    // A queued path not started yet goes before the others: something is waiting to draw it.
    void Hurry(const std::string& path);
    // The picture of a requested path, waiting only for what is still being decoded; null when it was
    // never requested or did not decode (error then says why). The path is then forgotten.
    SurfacePtr Take(const std::string& path, std::string& error);
    // Requested and not taken yet, decoded or not.
    size_t Pending() const;
    // A requested path whose picture is decoded and not taken yet, if any.
    std::optional<std::string> AnyReady() const;

private:
    struct Job {
        bool done = false;
        SurfacePtr surface;
        std::string error;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;     // workers: a path is queued, or stop
    std::condition_variable finished_; // Take: a job is done
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Job> jobs_;
    bool stop_ = false;
    bool grey_ = false;
    // SDL's own threads: SDL frees the error text it keeps per thread when they end.
    std::vector<SDL_Thread*> workers_;
};

} // namespace eng
