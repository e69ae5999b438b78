// The game's Java preferences file (prefs.xml): the chat log entry looked up.
#include "FuzzInput.h"

#include "platform/qt/QtPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::javaPreference(th::fuzz::bytes(data, size), QStringLiteral("chat_log"));
    return 0;
}
