#pragma once
// The program's own files as the windows read them (help pages and their map, pictures), by the
// one rule for every read (model/saving/regular_file.h): a regular file of a bounded size, so
// that a FIFO, a device or an endless file under the name is refused at once.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <system_error>

namespace pellavan::platform {

// The most a picture file of the Data folder may hold.
inline constexpr std::uint64_t kMostPictureBytes = std::uint64_t{64} << 20;

// Every byte of the file, or nothing with ec set.
[[nodiscard]] std::optional<QByteArray> read_program_file(const QString& path, std::uint64_t most,
                                                          std::error_code& ec);

// The picture in the file; a null image when the file is refused or holds no picture.
[[nodiscard]] QImage read_picture(const QString& path);

}  // namespace pellavan::platform
