#include "economy/sales_manager.h"

#include "economy/sale.h"

namespace peaks {

SalesManager::SalesManager() = default;
SalesManager::~SalesManager() = default;

void SalesManager::StartUpdating(ServerTime& server_time) {
    if (!server_time_) server_time_ = &server_time;
}

void SalesManager::Init() {}

void SalesManager::ReadStates(const engine::json::object* data) {
    if (!data) return;
    for (const auto& [key, value] : *data) {
        if (value.is_object()) SalesStates.Set(std::string(key), value.get_object());
    }
    const auto* queued = data->if_contains("current_queued_sale");
    CurrentSaleInQueue =
        queued && queued->is_string() ? std::optional<std::string>(std::string(queued->get_string())) : std::nullopt;
}

engine::json::object SalesManager::GetStates() const {
    engine::json::object data;
    for (const auto& [id, state] : SalesStates) data[id] = state;
    if (CurrentSaleInQueue) {
        data["current_queued_sale"] = *CurrentSaleInQueue;
    } else {
        data["current_queued_sale"] = nullptr;
    }
    return data;
}

} // namespace peaks
