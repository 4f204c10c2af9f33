/*
 * Builds the OK/Cancel dialog base. The constructor adds the two tool buttons, binds their
 * captions and sets the Enter rules. Each click is wired through a guarded connection to a virtual
 * slot that closes the form with mrOk or mrCancel.
 */
#include "framework/filters/TFilter.h"

#include <QToolButton>

#include "platform/ui/CommandGuard.h"

using morva::framework::FormBase;
using morva::ui::connectGuarded;

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent) {
  setObjectName(QStringLiteral("F_Filter"));
  B_OK = addToolButton(QStringLiteral("B_OK"));
  B_Cancela = addToolButton(QStringLiteral("B_Cancela"));
  texts().caption(this, [] { return tr("Filter"); });
  texts().caption(B_OK, [] { return tr("&OK"); });
  texts().caption(B_Cancela, [] { return tr("&Cancela"); });
  setEnterRules(morva::ui::EnterRules::GridMemoAndMoveOn);
  connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
  connectGuarded(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

// Virtual, so a descendant's override runs in its place on every click of B_OK.
void TFilter::B_OKClick() { done(FormBase::mrOk); }

void TFilter::B_CancelaClick() { done(FormBase::mrCancel); }
