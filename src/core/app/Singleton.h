#pragma once
// The one instance of a plain manager, created on first use and kept for the whole run.
// T derives from Singleton<T>; its parameterless constructor may be private if T declares
// `friend class Singleton<T>;`. A constructor that throws leaves no instance behind, so
// the next read tries again.
#include <atomic>
#include <mutex>

template <typename T>
class Singleton {
public:
    // Never null.
    static T* Instance() {
        T* p = instance.load(std::memory_order_acquire);
        if (p) return p;
        std::lock_guard lock(SyncObject());
        p = instance.load(std::memory_order_relaxed);
        if (!p) {
            p = new T();  // kept until the process ends
            instance.store(p, std::memory_order_release);
        }
        return p;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::mutex& SyncObject() {
        static std::mutex m;
        return m;
    }
    static inline std::atomic<T*> instance{nullptr};
};
