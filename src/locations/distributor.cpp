#include "locations/distributor.h"

namespace peaks {

WaitForNextDistribution::WaitForNextDistribution() = default;
bool WaitForNextDistribution::KeepWaiting() const {
    return false;
}

Distributor::Distributor() = default;
Distributor::~Distributor() = default;

void Distributor::Start() {
    ++StartRequests;
}
void Distributor::Stop() {}
void Distributor::StopCompletely() {}
void Distributor::ShowPanels() {}

} // namespace peaks
