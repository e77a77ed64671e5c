/*
 * Names the keys of a head data file for its writer, version check and reader, so changing a text
 * changes both what is written and what is accepted. The reader upper-cases the file and looks for
 * these texts inside the part before the first colon, so they must stay in upper case, and a key
 * held within another needs care in matching. The linearity reader also takes the table and the
 * kind of value from words within the prefix, so those words are part of the format.
 */
#pragma once
// The keys of a head data file. Each text is the key as it stands in the file; the linearity
// keys are prefixes to which the point or segment number (from 1) is appended.
inline constexpr const char* szHEAD_PARAM_DELIMITER = ":";

// This key must open the file in exact case, as the version check reads the first line before
// anything is upper-cased. It also becomes part of a scanf pattern, so it must hold no percent
// sign.
inline constexpr const char* szHEAD_PARAM_FILE_VERSION = "FILE_VERSION";
inline constexpr const char* szHEAD_PARAM_NAME = "NAME";
inline constexpr const char* szHEAD_PARAM_MODEL = "MODEL";
inline constexpr const char* szHEAD_PARAM_HSN = "HSN";
inline constexpr const char* szHEAD_PARAM_PCSN = "PCSN";
inline constexpr const char* szHEAD_PARAM_BASE_SN = "BASESN";
inline constexpr const char* szHEAD_PARAM_TYPE = "TYPE";
inline constexpr const char* szHEAD_PARAM_MOTOR = "MOTOR";
inline constexpr const char* szHEAD_PARAM_MLIMIT = "MLIMIT";
inline constexpr const char* szHEAD_PARAM_MSPEED = "MSPEED";
inline constexpr const char* szHEAD_PARAM_RANGE = "RANGE";
inline constexpr const char* szHEAD_PARAM_KNU = "KNU";
inline constexpr const char* szHEAD_PARAM_KNA = "KNA";
inline constexpr const char* szHEAD_PARAM_KNG = "KNG";
inline constexpr const char* szHEAD_PARAM_LAMBDA = "LAMBDA";
inline constexpr const char* szHEAD_PARAM_TC = "TC";
inline constexpr const char* szHEAD_PARAM_DENSITY = "DENSITY";

inline constexpr const char* szHEAD_PARAM_GAUGE_UNC = "GAUGE_UNC";
// Contains GAUGE_UNC, just as the other two cutoff keys contain their shorter ones, so the
// reader's table names it as an exception to that key.
inline constexpr const char* szHEAD_PARAM_GAUGE_UNC_CUTOFF = "GAUGE_UNC_CUTOFF";
inline constexpr const char* szHEAD_PARAM_GAUGE_CERT = "GAUGE_CERT";
inline constexpr const char* szHEAD_PARAM_GAUGE_DOC = "GAUGE_DOC";
inline constexpr const char* szHEAD_PARAM_GAUGE_LSEG = "GAUGE_LSEG";
inline constexpr const char* szHEAD_PARAM_GAUGE_LSLP = "GAUGE_LSLP";
inline constexpr const char* szHEAD_PARAM_GAUGE_LINT = "GAUGE_LINT";
// The F after the underscore marks a factory table: the reader tests for _FL, which the customer
// prefixes do not contain.
inline constexpr const char* szHEAD_PARAM_GAUGE_FLSEG = "GAUGE_FLSEG";
inline constexpr const char* szHEAD_PARAM_GAUGE_FLSLP = "GAUGE_FLSLP";
inline constexpr const char* szHEAD_PARAM_GAUGE_FLINT = "GAUGE_FLINT";

inline constexpr const char* szHEAD_PARAM_ABSOLUTE_UNC = "ABSOLUTE_UNC";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_UNC_CUTOFF = "ABSOLUTE_UNC_CUTOFF";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_CERT = "ABSOLUTE_CERT";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_DOC = "ABSOLUTE_DOC";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_LSEG = "ABSOLUTE_LSEG";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_LSLP = "ABSOLUTE_LSLP";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_LINT = "ABSOLUTE_LINT";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_FLSEG = "ABSOLUTE_FLSEG";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_FLSLP = "ABSOLUTE_FLSLP";
inline constexpr const char* szHEAD_PARAM_ABSOLUTE_FLINT = "ABSOLUTE_FLINT";

inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_UNC = "BIDIRECTIONAL_UNC";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_UNC_CUTOFF = "BIDIRECTIONAL_UNC_CUTOFF";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_CERT = "BIDIRECTIONAL_CERT";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_DOC = "BIDIRECTIONAL_DOC";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_LSEG = "BIDIRECTIONAL_LSEG";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_LSLP = "BIDIRECTIONAL_LSLP";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_LINT = "BIDIRECTIONAL_LINT";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_FLSEG = "BIDIRECTIONAL_FLSEG";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_FLSLP = "BIDIRECTIONAL_FLSLP";
inline constexpr const char* szHEAD_PARAM_BIDIRECTIONAL_FLINT = "BIDIRECTIONAL_FLINT";
