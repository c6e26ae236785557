// Question engine.
