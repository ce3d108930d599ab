/*
 * Shows help pages in a window of its own. The constructor builds the browser and its buttons and
 * reads the topic map from the help folder once. show_topic and show_keys then turn topic keys
 * into a page name through that map, and show_page loads that page into the browser. Every page
 * and picture the browser asks for goes through the bounded file read.
 */
#include "platform/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtDebug>

#include "model/saving/write_failure.h"
#include "platform/help_location.h"
#include "platform/program_file.h"

namespace pellavan::platform {
namespace {

// A help page, its map or a picture of a page is a few hundred kilobytes at most.
constexpr std::uint64_t kMostHelpFileBytes = std::uint64_t{16} << 20;

// Pages and their pictures read by the program's rule for files: one refused shows nothing.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  // Relative names are resolved against the shown page, so a picture beside a page is read from
  // that page's folder. Non-local URLs go to QTextBrowser's own loader. A read that fails or
  // passes 16 MiB gives a null QVariant.
  QVariant loadResource(int type, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    std::error_code ec;
    const auto bytes = read_program_file(url.toLocalFile(), kMostHelpFileBytes, ec);
    return bytes ? QVariant(*bytes) : QVariant();
  }
};

}  // namespace

HelpViewer::HelpViewer(QString help_folder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(std::move(help_folder)),
      browser_(new HelpBrowser(this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)),
      close_(new QPushButton(QStringLiteral("&Close"), this)) {
  setWindowTitle(QStringLiteral("Pellavan Help"));
  browser_->setOpenExternalLinks(false);
  auto* contents = new QPushButton(QStringLiteral("C&ontents"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  resize(kHelpViewerSize);

  // Enter presses the focused button, as Space does.
  for (QPushButton* button : {back_, contents, close_}) button->setAutoDefault(true);
  // Back follows backwardAvailable, so it is enabled only while there is a page to go back to.
  back_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  // Contents looks up topic 0 in the map like any other topic, and it falls back to the index page
  // when 0 is not mapped.
  connect(contents, &QPushButton::clicked, this, [this] { show_topic(0); });
  connect(close_, &QPushButton::clicked, this, &QWidget::close);

  // Without a map every topic opens the contents page.
  const QString map_file = QDir(folder_).filePath(QString::fromLatin1(kHelpTopicMapFile));
  std::error_code ec;
  // A missing map is quiet and leaves map_ empty. Any other read failure, and each parse error, is
  // logged with the map's path.
  if (const auto text = read_program_file(map_file, kMostHelpFileBytes, ec)) {
    map_ = HelpTopicMap::parse(
        std::string_view(text->constData(), static_cast<std::size_t>(text->size())));
    for (const auto& error : map_.errors()) qWarning("%s: %s", qPrintable(map_file), error.c_str());
  } else if (ec != std::errc::no_such_file_or_directory) {
    qWarning("%s: %s", qPrintable(map_file), model::cause_words(ec).c_str());
  }
}

void HelpViewer::show_topic(int topic) {
  const HelpKey key = topic;
  show_keys(std::span(&key, 1));
}

// When the map gives no page for the chain, kHelpIndexPage is shown.
void HelpViewer::show_keys(std::span<const HelpKey> chain) {
  show_page(map_.first_page(chain).value_or(kHelpIndexPage));
}

void HelpViewer::show_page(const std::string& page) {
  const QString entry = QString::fromStdString(page);
  // "topic.html#part" splits into the file "topic.html" and the anchor "part". An entry without
  // '#' has an empty anchor and opens at the top.
  const QString name = entry.section(QLatin1Char('#'), 0, 0);
  const QString anchor = entry.section(QLatin1Char('#'), 1);
  const QString path = QDir(folder_).filePath(name);
  // The file is checked before setSource, so a mapped page missing from the folder shows a notice
  // naming its full path instead of a blank view.
  if (!QFileInfo(path).isFile()) {
    show_missing(path);
    return;
  }
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  browser_->setSource(url);
}

void HelpViewer::show_missing(const QString& path) {
  browser_->clear();  // also forgets the page history, so page() is empty
  browser_->setPlainText(
      QStringLiteral("The help page was not found: %1").arg(QDir::toNativeSeparators(path)));
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
  // Only a bare Escape closes; with a modifier it goes on to QWidget's handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QUrl HelpViewer::page() const { return browser_->source(); }

QString HelpViewer::shown_text() const { return browser_->toPlainText(); }

}  // namespace pellavan::platform
