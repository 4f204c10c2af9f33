#pragma once
// The busy overlay: a borderless, semi-transparent panel pnlMsg over a form,
// with the text "Por favor aguarde. Processanando as informações..." unless
// the caller gives its own, and the animated picture imgLoading below it.
//
//   auto* loading = new TF_Loading;
//   morva::ui::WaitOverlayScope scope(loading, this, tr("Carregando dados. Por favor aguarde..."));
// or, as the ERP writes it:
//   TF_Loading loading;
//   loading.ExecutaLoading(this, tr("Carregando dados. Por favor aguarde..."), 170, Qt::black);
//   ... work ...   (the overlay goes when `loading` is freed or hidden)
#include "platform/ui/WaitOverlay.h"

class QLabel;

class TF_Loading : public morva::ui::WaitOverlay {
  Q_OBJECT
public:
  explicit TF_Loading(QWidget* parent = nullptr);

  QLabel* pnlMsg = nullptr;
  morva::ui::BusyIndicator* imgLoading = nullptr;

  // Shows the overlay over AOwner, covering it exactly: transparency
  // ATransparencia (0 transparent .. 255 opaque), text AMensagem, panel colour
  // ACorFundo; the animation loops; the overlay is painted at once and the
  // call returns without waiting.
  void ExecutaLoading(QWidget* AOwner, const QString& AMensagem, int ATransparencia, const QColor& ACorFundo);

  static QString defaultMessage();
};
