/*
 * Recycles event objects through a shared pool and fills them with named JSON parameters. Create
 * hands out a raw pointer that the caller owns until it calls Kill, which empties the event and
 * returns it to the pool, or deletes it when the pool is full.
 */
#include "content/statistics/kiv_event.h"

#include <stdexcept>
#include <vector>

namespace peaks {

namespace {

constexpr int kGatewayDecimals = 2;

std::vector<std::unique_ptr<KivEvent>>& Pool() {
    static std::vector<std::unique_ptr<KivEvent>> pool;
    return pool;
}

} // namespace

KivEvent* KivEvent::Create(std::string_view name, std::string_view rpcMethod) {
    KivEvent* event = nullptr;
    auto& pool = Pool();
    if (!pool.empty()) {
        // Ownership leaves the pool here; without release the pop would delete the event being
        // handed out.
        event = pool.back().release();
        pool.pop_back();
    } else {
        event = new KivEvent();
    }
    event->Name = name;
    event->RPCMethod = rpcMethod.empty() ? std::string(DefaultRPCMethod) : std::string(rpcMethod);
    return event;
}

void KivEvent::Kill() {
    // Clearing happens before pooling because Create sets only the name and method; leftover
    // parameters would otherwise show up in the next event.
    Name.clear();
    Params.clear();
    RPCMethod.clear();
    auto& pool = Pool();
    if (pool.size() < PoolMaxCount) {
        // The pool now owns this object, so the caller must not use it or kill it again.
        pool.emplace_back(this);
    } else {
        delete this;
    }
}

size_t KivEvent::PoolCount() {
    return Pool().size();
}

void KivEvent::ClearPool() {
    Pool().clear();
}

void KivEvent::Add(std::string_view key, engine::json::value value) {
    // Checked first because emplace would silently keep the old value for a repeated key.
    if (Params.contains(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(key));
    }
    Params.emplace(key, std::move(value));
}

void KivEvent::Set(std::string_view key, int32_t value) {
    Add(key, engine::json::value(static_cast<int64_t>(value)));
}
void KivEvent::Set(std::string_view key, int64_t value) {
    Add(key, engine::json::value(value));
}
// Written with two decimals when sent or queued; read back from a file it is a plain number.
void KivEvent::Set(std::string_view key, float value) {
    Add(key, engine::json::SinglePrecision(value));
}
void KivEvent::Set(std::string_view key, std::string_view value) {
    Add(key, engine::json::value(boost::json::string(value)));
}
std::string WriteGatewayJson(const engine::json::value& value) {
    engine::json::WriteOptions options;
    options.single_decimals = kGatewayDecimals;
    return engine::json::Write(value, options);
}

} // namespace peaks
