// The main screen's word that unread mail waits: the mail button's red dot, lit by a positive unread count and by the
// push channel's "email" message. The mailbox itself puts it out when it is opened.
#pragma once

namespace MailNotice {

/// Lights the mail button's dot and refreshes the summary dot that covers it.
void ShowRedPoint();
/// Whether the dot was lit in this run.
bool RedPointShown();

}  // namespace MailNotice
