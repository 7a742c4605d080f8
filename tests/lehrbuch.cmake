# The textbook examples of the shipped collection, each run through the calculation logic with the
# units of the shipped symbol lists: tests/logik/lehrbuch becomes test_lehrbuch.
veltrino_logiktest(lehrbuch LINKS veltrino_kern)
