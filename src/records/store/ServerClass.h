// SPDX-License-Identifier: MIT
#pragma once

#include "records/ClassFolder.h"
#include "records/store/ServerSetting.h"

// The class of the teacher who logs in, read from the school's server: a pupil for each child of
// each pupil's role the server lets her read (the server's own rule: her class's pupils), with
// the count and the latest day of her answers (kept by the server as they come) and each fact's
// latest LatestAnswers answers, oldest first, chosen on the server through the facts' index, so
// that only what the map is made of travels, never every answer. A child's name met under two
// roles is shown with the role after it; the role is the pupil's "file"; her けんてい stamps by
// table, then step. Nothing is written. A server that cannot be read is one line in `error`
// (translated), and no pupils.
ClassFolder readServerClass(const ServerSetting& setting);
// The same for the server this machine names (ServerSetting.h); one line where none is named.
ClassFolder readNamedServerClass();
