#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace mm {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T Create() = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual void Prewarm(int count) = 0;
    virtual T Request() = 0;
    virtual void Return(T member) = 0;
};

template <class T>
class FactorySO : public Asset, public IFactory<T> {};

// Hands out what its factory makes and takes it back for reuse, last in, first out. It has no upper bound,
// and trusts its callers to return each member once.
template <class T>
class PoolSO : public Asset, public IPool<T> {
public:
    explicit PoolSO(std::string name) : name(std::move(name)) {}

    Ref<IFactory<T>> Factory;

    // Only the first call stocks the pool.
    void Prewarm(int count) override {
        if (std::exchange(hasBeenPrewarm, true))
            return Log::Warning("Pool {} has already been prewarm.", name);
        for (int i = 0; i < count; ++i)
            available.push_back(Create());
    }

    T Request() override {
        if (available.empty()) return Create();
        T member = std::move(available.back());
        available.pop_back();
        return member;
    }

    std::vector<T> Request(int count) {
        if (count < 1) Log::Warning("Quantity cannot be less than 1");
        std::vector<T> members;
        for (int i = 0; i < count; ++i)
            members.push_back(Request());
        return members;
    }

    void Return(T member) override { available.push_back(std::move(member)); }

    void Return(const std::vector<T>& members) {
        for (const T& member : members)
            Return(member);
    }

    // Forgets the stock; the pool may be prewarmed again.
    virtual void Disable() {
        available.clear();
        hasBeenPrewarm = false;
    }

protected:
    virtual T Create() { return Factory->Create(); }

    const std::string name;

private:
    std::vector<T> available;
    bool hasBeenPrewarm = false;
};

}  // namespace mm
