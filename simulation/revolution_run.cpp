// The day-by-day run of one revolution.
