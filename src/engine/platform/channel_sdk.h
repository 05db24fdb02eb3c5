// The publishing platform's SDK as the game calls it: login, payment, the logout listener and role reports. Its
// listeners are called on a thread of the SDK's own, never on the game's; the game hands their answers over itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// What the platform's payment sheet shows and charges.
struct SdkOrder {
  std::string goodsId;
  std::string goodsName;
  int count = 1;
  double amount = 0;      ///< Yuan.
  std::string cpOrderId;  ///< The backend's order id.
};

/// The player's role, as the platform records it.
struct SdkRole {
  std::string roleId;
  std::string roleName;
  std::string serverId;
  std::string serverName;
  std::string roleLevel;
  std::string vipLevel;
};

/// Every answer carries a code: 0 is success, anything else a failure.
class ChannelSdk {
 public:
  using TextListener = std::function<void(int code, const std::string& text)>;
  using CodeListener = std::function<void(int code)>;

  virtual ~ChannelSdk() = default;

  /// On success the text is JSON with "token" and "userId".
  virtual void Login(TextListener listener) = 0;
  virtual void Pay(const SdkOrder& order, const SdkRole& role, CodeListener listener) = 0;
  /// Called for every logout the platform reports, with its message.
  virtual void SetLogoutListener(TextListener listener) = 0;
  /// `key` says when: "createrole", "enterServer", "levelup".
  virtual void SetGameRoleInfo(const SdkRole& role, const std::string& key) = 0;
  virtual void AgreePrivacy(CodeListener listener) = 0;
  virtual bool GetRealNameResult() = 0;
  virtual void PlayVideo() = 0;
  virtual std::string GetPackageName() = 0;
};

/// The SDK of this process. Until one is set, a stand-in that fails every call (code -1).
ChannelSdk& GetChannelSdk();
void SetChannelSdk(std::shared_ptr<ChannelSdk> sdk);

}  // namespace engine
