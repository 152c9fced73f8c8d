// The feedback link: subject and body are escaped as URI text, and the characters that would end
// the field or add another one ("&", "=", "?", "#", "+") are escaped too; the address is kept.

#include <gtest/gtest.h>

#include <string>

#include "shell/SettingPopup.h"

namespace {

TEST(SettingPopupMailto, EscapesSubjectAndBodyButNotTheAddress) {
    struct Case {
        const char* subject;
        const char* body;
        const char* link;
    };
    const Case cases[] = {
        {"Feedback", "Feedback : ", "mailto:feedback@example.com?subject=Feedback&body=Feedback%20:%20"},
        {"Q&A = fun?", "#1 + more", "mailto:feedback@example.com?subject=Q%26A%20%3D%20fun%3F&body=%231%20%2B%20more"},
        {"100%", "line\nnext", "mailto:feedback@example.com?subject=100%25&body=line%0Anext"},
        {"Café", "a/b:c@d!$'()*,;~-_.", "mailto:feedback@example.com?subject=Caf%C3%A9&body=a/b:c@d!$'()*,;~-_."},
        {"", "", "mailto:feedback@example.com?subject=&body="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        EXPECT_EQ(SettingPopup::MailtoLink("feedback@example.com", c.subject, c.body), c.link);
    }
}

}  // namespace
