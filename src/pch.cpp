// Anchor for the window libraries' precompiled header.
