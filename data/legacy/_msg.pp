15 Not enough memory for the named variables
35 Too many program levels, at most
43 A variable is used without a value
44 Division by zero
45 No code row matches the word
46 Too many words in the block
47 Not enough memory for the named blocks
48 Not enough memory to grow the named blocks
57 No macro file
58 Impossible arc
59 The arc has no plane
74 Program section not found
75 Travel limit passed
77 Feed move without a feed
79 Negative G code
84 Variable declared
85 Variable declared again
98 Second decimal point
99 Length word without a decimal point
100 Missing companion word
101 after
