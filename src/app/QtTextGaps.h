#pragma once

#include <QTranslator>

// Qt's own texts that the Qt translations of some languages lack (the --help option's lines, the
// file dialog's "Folder" type), answered from the app's own translation. Installed before Qt's
// translation, so that Qt's own wording wins wherever it has one.
class QtTextGaps : public QTranslator {
  public:
    // `own` is the app's installed translation; it outlives this.
    explicit QtTextGaps(const QTranslator& own) : own_(own) {}

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

  private:
    const QTranslator& own_;
};
