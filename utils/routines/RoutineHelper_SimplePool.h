#pragma once
// A small free list of reusable instances. It is filled up front, grows past
// its capacity only while instances are out, and never holds more than its
// capacity: an instance handed back to a full pool is dropped.
#include <cstddef>
#include <functional>
#include <memory>
#include <queue>
#include <stdexcept>
#include <utility>

namespace shopfloor {

template <class T>
class RoutineHelper_SimplePool {
public:
    using CreateInstanceFunc = std::function<std::unique_ptr<T>()>;

    RoutineHelper_SimplePool(int defaultSize, CreateInstanceFunc createInstanceFunc)
        : mDefaultSize(defaultSize), mCreateInstanceFunc(std::move(createInstanceFunc)) {
        if (mDefaultSize < 0) throw std::invalid_argument("RoutineHelper_SimplePool: negative size");
        if (!mCreateInstanceFunc) throw std::invalid_argument("RoutineHelper_SimplePool: no create function");
        for (int i = 0; i < mDefaultSize; ++i) mSource.push(mCreateInstanceFunc());
    }

    RoutineHelper_SimplePool(const RoutineHelper_SimplePool&) = delete;
    RoutineHelper_SimplePool& operator=(const RoutineHelper_SimplePool&) = delete;

    int QueueCount() const { return static_cast<int>(mSource.size()); }

    std::unique_ptr<T> Spawn() {
        if (mSource.empty()) return mCreateInstanceFunc();
        std::unique_ptr<T> item = std::move(mSource.front());
        mSource.pop();
        return item;
    }

    void Despawn(std::unique_ptr<T> item) {
        if (!item) return;
        if (QueueCount() >= mDefaultSize) return;  // full: `item` is dropped here
        mSource.push(std::move(item));
    }

private:
    int mDefaultSize;
    CreateInstanceFunc mCreateInstanceFunc;
    std::queue<std::unique_ptr<T>> mSource;
};

}  // namespace shopfloor
