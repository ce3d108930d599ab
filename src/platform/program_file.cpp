/*
 * Reads the program's own files through the model's bounded regular-file read and hands back the
 * bytes as a QByteArray or a decoded image.
 */
#include "platform/program_file.h"

#include <QFile>
#include <vector>

#include "model/saving/regular_file.h"

namespace pellavan::platform {

std::optional<QByteArray> read_program_file(const QString& path, std::uint64_t most,
                                            std::error_code& ec) {
  std::vector<std::uint8_t> bytes;
  ec = model::read_regular_file(QFile::encodeName(path).toStdString(), bytes, most);
  if (ec) return std::nullopt;
  return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
}

QImage read_picture(const QString& path) {
  std::error_code ec;
  const std::optional<QByteArray> bytes = read_program_file(path, kMostPictureBytes, ec);
  // The error is dropped: a refused file and an undecodable one both give a null image.
  return bytes ? QImage::fromData(*bytes) : QImage();
}

}  // namespace pellavan::platform
