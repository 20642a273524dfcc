#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/res_settings.h"
#include "core/localization.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "support/log_capture.h"

namespace test {

// Stands in for the web: packaged paths are read from disk, server addresses answer from a
// script. Replies wait until Deliver(), as real ones wait for the next frame's poll.
class FakeRequests : public peaks::ResSettings::Fetcher {
public:
    struct Pending {
        uint64_t id;
        std::string url;
        engine::Http::Completion done;
        float progress = 0;
    };
    using Answerer = std::function<engine::HttpResponse(const std::string& url)>;

    engine::HttpHandle Send(engine::HttpRequest request, engine::Http::Completion done) override;
    float Progress(const engine::HttpHandle& handle) override;
    void Cancel(engine::HttpHandle& handle) override;

    // Completes every request sent so far (not those sent while delivering), and what their
    // replies left to parse or unpack behind the frames.
    void Deliver();
    // Only answers the requests sent so far: what is read behind the frames waits for them.
    void Answer();
    // Completes the first pending request whose address contains the fragment.
    bool DeliverOne(const std::string& fragment);
    void SetProgress(float progress);
    // Server addresses starting with the prefix get this answer; others fail with no route.
    void Answer(const std::string& prefix, Answerer answer) { answers_[prefix] = std::move(answer); }

    const std::vector<std::string>& Sent() const { return sent_; }
    size_t PendingCount() const { return pending_.size(); }

    static engine::HttpResponse Ok(std::string body);
    static engine::HttpResponse NoRoute();

private:
    engine::HttpResponse Reply(const std::string& url) const;
    uint64_t next_id_ = 1;
    std::vector<Pending> pending_;
    std::vector<std::string> sent_;
    std::map<std::string, std::function<engine::HttpResponse(const std::string&)>> answers_;
};

// A fresh resources manager over a temporary content folder and data folder.
class ResTest : public ::testing::Test {
protected:
    static constexpr const char* kServer = "https://content.test/";

    void SetUp() override;
    void TearDown() override;

    // Writes a packaged file below the content folder.
    void WriteContent(const std::string& path, const std::string& bytes) const;
    // Reads a manifest straight into the catalogue.
    void ReadManifest(const std::string& json) const;
    void Tick(float seconds, float step = 1.0f / 60.0f) const;
    // Error lines containing the fragment.
    size_t ErrorsWith(const std::string& fragment) const;

    std::string root_;
    std::string content_;
    // The clock, language and texts that the resources see in these tests.
    peaks::ServerTime clock_;
    peaks::Localization language_;
    peaks::TextsManager texts_;
    FakeRequests web_;
    std::unique_ptr<LogCapture> log_;
};

// A bundle archive built in memory: members and the index that lists them.
class BundleBuilder {
public:
    BundleBuilder& Add(const std::string& name, const std::string& kind, const std::string& data,
                       const std::string& extra_json = {});
    BundleBuilder& Member(const std::string& file, const std::string& data);
    // Members are stored as they are from here on, as the packer stores pictures and sounds.
    BundleBuilder& Stored();
    std::string Build(bool with_index = true) const;

private:
    struct Entry {
        std::string file;
        std::string data;
        bool stored = false;
    };
    std::vector<Entry> members_;
    bool stored_ = false;
    std::string index_items_;
};

// A small PNG of one colour.
std::string SolidPng(int width, int height);

} // namespace test
