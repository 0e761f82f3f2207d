// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogMemo.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The plain-text layout, which the memo insists on, without its work: every
// change would otherwise lay out the changed lines at once, shown or not.
class NoLayout final : public QPlainTextDocumentLayout {
public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

  // Asked for whenever the memo's caret or view follows a change.
  QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

protected:
  void documentChanged(int, int, int) override {}
};

} // namespace

void KeepLinesOnly(QPlainTextEdit *memo) {
  auto *document = new QTextDocument(memo);
  document->setDocumentLayout(new NoLayout(document));
  document->setUndoRedoEnabled(false);
  memo->setDocument(document);
  memo->setUndoRedoEnabled(false);
}
