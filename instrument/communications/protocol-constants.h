#pragma once
// The one character of the module protocol that the modules and the instrument agree on by
// choice rather than by the wire format: the ready character a module sends when it has
// carried out a command. It is a control character so that it can never be part of a reply
// text. The simulated modules use this same constant; every other character of the wire
// format they write out themselves.
constexpr char MODULE_READY_CHARACTER = '\x06'; // ASCII ACK
