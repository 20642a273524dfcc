/*
 * Keeps waiting events in memory by priority and mirrors each queue to a JSON file of its own.
 * Events join at the back, Sequence hands them out from the front, and what stays behind is
 * written by Save and read back by Load. The saved_ flag links these steps: adding or taking an
 * event clears it, and the group's Save rewrites just the queues where it is clear. A queue owns
 * the events it holds and kills those it drops.
 */
#include "content/statistics/kiv_events_queue.h"

#include <fmt/format.h>

#include "content/statistics/kiv_event.h"
#include "content/statistics/send_buffers.h"
#include "content/statistics/statistics_clock.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace peaks {

KivEventsQueue::KivEventsQueue(int priority, int maxCount) : priority_(priority), max_count_(maxCount) {}

std::string KivEventsQueue::FilePath() const {
    return fmt::format("{0}/stat_events_{1}.json", SendBuffer::GetFileDirectory(), priority_);
}

KivEventsQueue::~KivEventsQueue() {
    KillAll();
}

void KivEventsQueue::KillAll() {
    for (KivEvent* e : queue_) e->Kill();
    queue_.clear();
}

void KivEventsQueue::Enqueue(KivEvent* e) {
    saved_ = false;
    // One over the limit is kept: the check comes before the new event is appended.
    if (static_cast<int>(queue_.size()) > max_count_) {
        queue_.front()->Kill();
        queue_.pop_front();
    }
    queue_.push_back(e);
}

KivEvent* KivEventsQueue::Dequeue() {
    saved_ = false;
    if (queue_.empty()) return nullptr;
    KivEvent* e = queue_.front();
    queue_.pop_front();
    return e;
}

// Keys the entries by position, as in {"0": {"StartLevel": {...}}, "1": {"StartLevel": {...}}},
// because two events may share a name. The events stay queued; the file gets copies of their names
// and parameters.
void KivEventsQueue::Save() {
    saved_ = true;
    engine::json::object file;
    size_t position = 0;
    for (const KivEvent* e : queue_) {
        engine::json::object entry;
        entry.emplace(e->Name, e->Params);
        file.emplace(std::to_string(position++), std::move(entry));
    }
    // Read back only at the next start: the disk is left to a thread of its own.
    engine::files::WriteLater(FilePath(), WriteGatewayJson(file));
}

// Appends to whatever is already queued. Pending writes are finished first so that the text read
// is the latest. Events pass through Enqueue, so the size limit applies to them too and saved_
// ends up false once one is loaded.
void KivEventsQueue::Load() {
    saved_ = true;
    engine::files::FinishWrites();
    auto text = engine::files::ReadText(FilePath(), kMaxStatisticsFileBytes);
    if (!text || text->empty()) return;
    auto parsed = engine::json::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        engine::log::Warn("statistics: {} is not a list of events; its events are dropped", FilePath());
        return;
    }
    for (const auto& position : parsed->get_object()) {
        if (!position.value().is_object()) continue;
        for (const auto& entry : position.value().get_object()) {
            KivEvent* e = KivEvent::Create(entry.key());
            if (entry.value().is_object()) e->Params = entry.value().get_object();
            Enqueue(e);
        }
    }
}

void KivEventsQueue::ClearUser() {
    // The file goes as well, so an empty queue counts as saved and the next group Save does not
    // recreate it.
    saved_ = true;
    KillAll();
    // A write on its way would bring the file back.
    engine::files::FinishWrites();
    engine::files::Remove(FilePath());
}

KivEventsQueues::KivEventsQueues() = default;
KivEventsQueues::~KivEventsQueues() = default;

// The event is queued before its parameters are set, so the caller must fill it in before anything
// can dequeue, kill or save it.
KivEvent* KivEventsQueues::Enqueue(const std::string& name, int priority) {
    KivEvent* e = KivEvent::Create(name);
    GetQueue(priority).Enqueue(e);
    return e;
}

KivEventsQueue& KivEventsQueues::GetQueue(int priority) {
    switch (priority) {
        case 1: return queue1_;
        case 2: return queue2_;
        default: return queue3_;
    }
}

// Each call looks again from queue 1. With a limit of 30, two events in queue 1 and 40 in queue 3,
// it yields those two, then 28 from queue 3, then null.
KivEvent* KivEventsQueues::Sequence::Next() {
    if (left_ == 0) return nullptr;
    for (int priority = 1; priority <= NumQueues; ++priority) {
        KivEventsQueue& queue = queues_->GetQueue(priority);
        if (queue.Count() == 0) continue;
        --left_;
        return queue.Dequeue();
    }
    return nullptr;
}

void KivEventsQueues::ReadFromFiles() {
    for (int priority = 1; priority <= NumQueues; ++priority) GetQueue(priority).Load();
}

void KivEventsQueues::Save() {
    for (int priority = 1; priority <= NumQueues; ++priority) {
        if (!GetQueue(priority).Saved()) GetQueue(priority).Save();
    }
}

void KivEventsQueues::ClearUser() {
    for (int priority = 1; priority <= NumQueues; ++priority) GetQueue(priority).ClearUser();
}

size_t KivEventsQueues::Count() const {
    return queue1_.Count() + queue2_.Count() + queue3_.Count();
}

} // namespace peaks
