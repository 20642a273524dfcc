#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace boost::json {
class value;
class object;
} // namespace boost::json

namespace peaks {

// What a failed server call tells its caller.
struct ServerError {
    std::string Message;
    // The code of the server's own error reply, when it answered with a signed one; 0 for every
    // other failure (the network, a bad or missing reply).
    int32_t Code = 0;
};

// A model of one game-server reply. The connection makes it with its default constructor and
// hands it the whole top-level reply object; the fields stand at the top level. A value that does
// not convert stops the reading there, and the model goes out with what it had read.
class BaseResponseModel {
public:
    virtual ~BaseResponseModel() = default;
    virtual void Parse(const boost::json::value& response_obj);

protected:
    // A missing key gives 0 (false, no text) and logs "cant find key = KEY" when log_error is set;
    // a value that does not convert logs "cant read key = KEY" and raises again.
    int32_t ReadInt(std::string_view key, const boost::json::object& dict, bool log_error);
    int64_t ReadLong(std::string_view key, const boost::json::object& dict, bool log_error);
    bool ReadBool(std::string_view key, const boost::json::object& dict, bool log_error);
    std::optional<std::string> ReadString(std::string_view key, const boost::json::object& dict, bool log_error);
    void LogError(std::string_view message) const;
    virtual const char* ClassName() const { return "BaseResponseModel"; }
};

class DeviceSavesListResponse : public BaseResponseModel {
public:
    static constexpr const char* IdsKey = "saveIDs";
    std::vector<std::string> Ids;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "DeviceSavesListResponse"; }
};

class DeviceSaveInfoResponse : public BaseResponseModel {
public:
    static constexpr const char* DeviceIdKey = "deviceId";
    static constexpr const char* SaveIdKey = "saveId";
    static constexpr const char* VerKey = "ver";
    std::optional<std::string> DeviceId;
    std::optional<std::string> SaveId;
    int64_t Ver = 0;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "DeviceSaveInfoResponse"; }
};

class UserSaveInfoResponse : public BaseResponseModel {
public:
    static constexpr const char* StateKey = "state";
    static constexpr const char* SaveIdKey = "saveId";
    static constexpr const char* VerKey = "ver";
    std::optional<std::string> StateHash;
    std::optional<std::string> SaveId;
    int64_t Ver = 0;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "UserSaveInfoResponse"; }
};

class UserSaveIdResponse : public BaseResponseModel {
public:
    static constexpr const char* SaveIdKey = "saveId";
    static constexpr const char* VerKey = "ver";
    std::optional<std::string> SaveId;
    int64_t Version = 0;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "UserSaveIdResponse"; }
};

// The first entry of the reply, whatever its key.
class BooleanResponseModel : public BaseResponseModel {
public:
    bool Result = false;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "BooleanResponseModel"; }
};

class IntResponseModel : public BaseResponseModel {
public:
    int64_t Result = 0;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "IntResponseModel"; }
};

class ABCampaignGroupResponse : public BaseResponseModel {
public:
    static constexpr const char* CampaignIdKey = "campaignId";
    static constexpr const char* GroupIdKey = "groupId";
    int32_t CampaignId = 0;
    int32_t GroupId = 0;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "ABCampaignGroupResponse"; }
};

class ABCampaignsResponse : public BaseResponseModel {
public:
    static constexpr const char* CampaignsKey = "campaigns";
    std::vector<ABCampaignGroupResponse> Campaigns;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "ABCampaignsResponse"; }
};

class TutorialsList : public BaseResponseModel {
public:
    static constexpr const char* TasksKey = "tasks";
    std::vector<int32_t> List;
    void Parse(const boost::json::value& response_obj) override;

protected:
    const char* ClassName() const override { return "TutorialsList"; }
};

} // namespace peaks
