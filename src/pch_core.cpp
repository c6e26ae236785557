// Anchor for the logic libraries' precompiled header.
