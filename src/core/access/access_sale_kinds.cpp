/*
 * Evaluates conditions on sales by handing a name, or comparing a number of seconds, with what the
 * sources in use report. Names are stored without a lookup, so a name that matches no sale has its
 * effect only at evaluation.
 */
#include "core/access/access_sale_kinds.h"

#include "core/access/access_json.h"
#include "core/access/access_sources.h"

namespace peaks {

void AccessSalePacksBought::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    Id = data.Id;
}
int32_t AccessSalePacksBought::GetCurrentValue() {
    // An unknown sale has a count of 0, so a range from 0 accepts it and a range from 1 does not.
    return AccessSources::Current().SaleUsingCount(Id).value_or(0);
}

void AccessSaleFinished::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessSaleFinished::IsEnabled() {
    return AccessSources::Current().SaleFinished(Id);
}

void AccessSaleNextInQueue::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessSaleNextInQueue::IsEnabled() {
    return Id == AccessSources::Current().NextSaleInQueue();
}

bool AccessSaleActiveInThisSession::IsEnabled() {
    return AccessSources::Current().AnyMarkedSaleActiveInThisSession();
}

void AccessTimeSinceStartLastQSale::Init(const AccessJson& data) {
    Value = ParseAccessLong(data.Value);
}
bool AccessTimeSinceStartLastQSale::IsEnabled() {
    // With Value 3600 this fails at 3600 seconds and holds from 3601.
    return Value < AccessSources::Current().TimeSinceStartLastQSale();
}

} // namespace peaks
