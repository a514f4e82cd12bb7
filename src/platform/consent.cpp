/*
 * Answers consent questions locally, after a delay, as the configured mode dictates. An update has
 * to succeed before `status` and `isFormAvailable` say anything definite. The form stores the
 * player's choice in the service records, and `status` reads it back from there, so the form and
 * the client share no other state.
 */
#include "platform/consent.h"

#include "platform/config.h"
#include "platform/local_services.h"

namespace platform {
namespace {

constexpr auto kConsentGiven = "consent";

class LocalForm final : public ConsentForm {
 public:
  void show(std::function<void(ConsentError)> dismissed) override {
    showSystemDialog("consent_form", [dismissed](bool agreed) {
      serviceRecords().setInt(kConsentGiven, agreed);
      // Saved before the caller hears of the dismissal, so the choice is already in the records
      // when the game goes on.
      serviceRecords().save();
      dismissed({});
    });
  }
};

class LocalConsent final : public ConsentClient {
 public:
  explicit LocalConsent(ConsentMode mode) : mode_(mode) {}

  void update(const ConsentRequest&, std::function<void(ConsentError)> done) override {
    later(kAnswerSeconds, [this, done] {
      // Set before `done` runs, so a callback that asks for the status gets the new one. A failing
      // update sets it back to false and the status to Unknown.
      updated_ = mode_ != ConsentMode::Error;
      done(updated_ ? ConsentError() : "The consent service did not answer");
    });
  }

  ConsentStatus status() const override {
    if (!updated_) return ConsentStatus::Unknown;
    if (mode_ == ConsentMode::NotRequired) return ConsentStatus::NotRequired;
    // A refusal is stored as 0, so it reads as Required and the form can be offered again.
    return serviceRecords().getInt(kConsentGiven) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
  }

  bool isFormAvailable() const override { return updated_ && mode_ == ConsentMode::Required; }

  void loadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> done) override {
    later(kAnswerSeconds, [done] { done(std::make_shared<LocalForm>(), {}); });
  }

 private:
  const ConsentMode mode_;
  bool updated_ = false;
};

}  // namespace

std::unique_ptr<ConsentClient> makeLocalConsent(ConsentMode mode) { return std::make_unique<LocalConsent>(mode); }

}  // namespace platform
