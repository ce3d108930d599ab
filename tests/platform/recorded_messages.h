#pragma once
// A message hook for tests that keeps the text of each message box in order and answers it
// (OK unless told otherwise).

#include <string>
#include <utility>
#include <vector>

#include "platform/message_box.h"

namespace pellavan::platform::testing {

inline MessageHook recording_messages(std::vector<std::string>& texts, MessageHook answer = {}) {
  return [&texts, answer = std::move(answer)](const MessageRequest& r) {
    texts.push_back(r.text.toStdString());
    return answer ? answer(r) : MessageResult::Ok;
  };
}

}  // namespace pellavan::platform::testing
