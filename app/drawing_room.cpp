#include "app/drawing_room.h"

#include "media/figure_media.h"

#include <QSemaphore>
#include <QThreadPool>
#include <cmath>
#include <memory>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <vector>

namespace orvik {

namespace {

constexpr int images_at_once = 3;
constexpr int thread_start_ms = 20000; // a thread that started runs its first task within moments

// Asks the system for the blocks together, as the window, the figure and its image will hold them,
// as the allocator asks for blocks this large, then gives them back: nothing is touched, so nothing
// is used but address space.
bool room_for(std::size_t bytes, int count)
{
    std::vector<void*> blocks;
    bool room = true;
    for (int i = 0; i < count && room; ++i) {
        void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        room = block != MAP_FAILED;
        if (room)
            blocks.push_back(block);
    }
    for (void* block : blocks)
        ::munmap(block, bytes);
    return room;
}

// One thread for the pool, asked for while the address space is still free, and kept to the end.
Outcome<> one_drawing_thread()
{
    try {
        std::thread([] {}).join();
    } catch (const std::system_error& error) {
        return Failure{
            QString("no thread can be started to draw in (%1)").arg(QString::fromLocal8Bit(error.code().message()))};
    }
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    const auto ran = std::make_shared<QSemaphore>();
    pool->start([ran] { ran->release(); });
    if (!ran->tryAcquire(1, thread_start_ms))
        return Failure{"no thread could be started to draw in"};
    return {};
}

} // namespace

Outcome<> room_to_draw(const QSize& size, double device_pixel_ratio)
{
    const QSize pixels(static_cast<int>(std::lround(size.width() * device_pixel_ratio)),
                       static_cast<int>(std::lround(size.height() * device_pixel_ratio)));
    const std::size_t bytes = std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4;
    if (!room_for(bytes, images_at_once))
        return Failure{no_memory_for_image(pixels)};
    return one_drawing_thread();
}

} // namespace orvik
