// Components that a scene may carry, and that do nothing.
#include "core/game.h"

namespace Orlvane::Quillmote {

// Registers five components that have no behaviour, so that scenes can name them. Four are empty,
// and the fifth describes two sorting fields, which keeps their values readable from a scene
// although no code here acts on them.
class HandIndication : public Component {};
class BuildReportExample : public Component {};
class ObjectResolutionIssue : public Component {};
class PanelOpenCloseHandler : public Component {};

class MaskShaderHelper : public Component {
 public:
  SortingLayer sortingLayer = SortingLayer::Default;
  int orderInLayer = 0;

  void describe(Fields& fields) override { FIELDS(sortingLayer, orderInLayer); }
};

REGISTER_COMPONENT(HandIndication);
REGISTER_COMPONENT(BuildReportExample);
REGISTER_COMPONENT(ObjectResolutionIssue);
REGISTER_COMPONENT(PanelOpenCloseHandler);
REGISTER_COMPONENT(MaskShaderHelper);

}  // namespace Orlvane::Quillmote
