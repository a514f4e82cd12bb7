// The client of the service that asks for consent to personalised ads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
  /// The devices of `testDeviceIds` count as being in the European Economic Area.
  bool testInEea = false;
  std::vector<std::string> testDeviceIds;
  bool underAgeOfConsent = false;
};

/// Nothing on success.
using ConsentError = std::optional<std::string>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void show(std::function<void(ConsentError)> dismissed) = 0;
};

/// It never calls back from inside a call.
class ConsentClient {
 public:
  virtual ~ConsentClient() = default;

  virtual void update(const ConsentRequest& request, std::function<void(ConsentError)> done) = 0;
  /// Unknown until an update has succeeded.
  virtual ConsentStatus status() const = 0;
  virtual bool isFormAvailable() const = 0;
  virtual void loadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) = 0;
};

enum class ConsentMode;

/// Shows content/prefabs/services/consent_form, and remembers a consent that was given.
std::unique_ptr<ConsentClient> makeLocalConsent(ConsentMode mode);

}  // namespace platform
