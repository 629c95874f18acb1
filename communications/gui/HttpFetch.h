#pragma once
// A plain HTTP fetch of a whole resource as bytes, on Qt Network. The call
// waits in a local event loop, so windows repaint; the caller holds input
// off (the busy pointer) so that no second command starts meanwhile.
#include "communications/Download.h"

// Fetches an http or https address. A failure: no connection, no complete
// answer within `timeoutMs`, an HTTP status other than 2xx, a redirect to
// another host.
FetchResult httpFetch(const QString& address, int timeoutMs = 30000);
