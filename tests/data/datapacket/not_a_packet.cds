PK this is a zip file, not a stock list
