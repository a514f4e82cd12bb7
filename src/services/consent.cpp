/*
 * Probes the network at start, then runs the consent steps in a chain: update the consent
 * information, load the form, show it, read the status. Callbacks from the client lead either to
 * the next step or to a result, which is 1 when consent was obtained or isn't needed, and 0
 * otherwise. The result goes through the dispatcher to the main thread, where the age panel is
 * shown and the value stored.
 */
#include "platform/consent.h"

#include "platform/device.h"
#include "services/connectivity.h"
#include "services/dispatcher.h"

namespace Orlvane::Quillmote {
namespace {

using platform::ConsentError;
using platform::ConsentForm;
using platform::ConsentStatus;

constexpr float kProbeTimeout = 5;

platform::ConsentClient& client() { return service<platform::ConsentClient>(); }

/// Asks for consent where that is required. The splash waits for the age gate, so every path ends by switching it on.
class UmpManager1 : public Component {
 public:
  Ref<Node> AgeConsentPanel;

  void describe(Fields& fields) override { REQUIRED_FIELDS(AgeConsentPanel); }

  void start() override {
    log::debug("Device ID: {}", service<platform::Device>().uniqueId());
    try {
      CheckInternetConnection([this](bool isAvailable) { onProbed(isAvailable); });
    } catch (const std::exception& what) {
      finish(0);
      log::debug("{}", what.what());
    }
  }

 private:
  Routine CheckInternetConnection(std::function<void(bool)> interNetworkAction) {
    const platform::WebRequest probe = service<platform::Web>().probe(platform::HttpMethod::Head, kProbeTimeout);
    return awaitProbe(*this, probe, [interNetworkAction](bool reached) {
      interNetworkAction(reached);
      log::debug("{}", reached ? " Internet is available." : " No Internet connection. Error 404:");
    });
  }

  void onProbed(bool isAvailable) {
    log::debug("Causing UMP issue: {}", isAvailable ? "True" : "False");
    if (!isAvailable) return HandleNoInternet();
    log::debug("Causing UMP issue: True");
    // Catches what is thrown while the request is being made. Errors that the client reports later
    // arrive as the ConsentError argument of a callback instead.
    try {
      ShowConsentForm();
    } catch (const std::exception& what) {
      log::debug("Causing UMP issue catch: True");
      log::debug("Exception: {}", what.what());
      MainThreadDispatcher::Enqueue(whileAlive(&UmpManager1::HandleNoInternet));
    }
  }

  void ShowConsentForm() {
    const platform::ConsentRequest request{.testInEea = true, .testDeviceIds = {""}, .underAgeOfConsent = false};
    client().update(request, whileAlive(&UmpManager1::OnConsentInfoUpdated));
  }

  void OnConsentInfoUpdated(ConsentError error) {
    if (error) {
      log::debug("Consent info update error: {}", *error);
      return HandleConsentUpdateError();
    }
    // Without a form there is nothing to load or show, so the status is read at once.
    client().isFormAvailable() ? LoadForm() : ProcessConsentStatus();
  }

  void LoadForm() { client().loadForm(whileAlive(&UmpManager1::OnLoadConsentForm)); }

  void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, ConsentError error) {
    if (error) log::debug("Load consent form error: {}", *error);
    // The form is shown only while consent is still Required; under any other status nobody is
    // asked. After a failed load the form isn't touched.
    if (error || client().status() != ConsentStatus::Required) return ProcessConsentStatus();
    form->show(whileAlive(&UmpManager1::OnShowForm));
  }

  void OnShowForm(ConsentError error) {
    if (error) log::debug("Show form error: {}", *error);
    // The status decides, whether or not the form could be shown: if it is still Required
    // afterwards, the result is 0.
    ProcessConsentStatus();
  }

  void ProcessConsentStatus() {
    switch (client().status()) {
      case ConsentStatus::NotRequired:
        log::debug("Consent is not required.");
        return finish(1);
      case ConsentStatus::Obtained:
        log::debug("Consent obtained.");
        return finish(1);
      case ConsentStatus::Required:
        log::debug("Consent is required and not yet obtained.");
        return finish(0);
      case ConsentStatus::Unknown:
        // An unknown status counts as no consent.
        return finish(0);
    }
  }

  void HandleNoInternet() {
    MainThreadDispatcher::Enqueue([] { log::debug("No interNet Method called."); });
    finish(0);
  }

  // Nobody was asked, so nobody has consented.
  void HandleConsentUpdateError() { finish(0); }

  void finish(int consentValue) {
    // OnCallBack touches a node and the store, so it is left to the dispatcher, whichever thread a
    // client callback came on. It is skipped if the component has gone by then.
    onMainThread(this, [this](int value) { OnCallBack(value); })(consentValue);
  }

  void OnCallBack(int consentValue) {
    AgeConsentPanel->show();
    store().setInt("ConsentValue", consentValue);
  }

  /// The client outlasts the splash scene.
  template <class... Args>
  std::function<void(Args...)> whileAlive(void (UmpManager1::*step)(Args...)) {
    // Holds a Ref instead of a bare `this` and tests it when the call comes, so a step of a
    // destroyed component is skipped. The argument types follow from the member pointer:
    // OnShowForm gives a function that takes one ConsentError.
    return [self = Ref(*this), step](Args... arguments) {
      if (self) (*self.*step)(std::move(arguments)...);
    };
  }
};

}  // namespace

REGISTER_COMPONENT(UmpManager1);

}  // namespace Orlvane::Quillmote
